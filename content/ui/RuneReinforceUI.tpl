{
 "name": "RuneReinforceUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 45
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
   "components": [],
   "children": [
    {
     "name": "BlurButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 1920,
       "height": 1080,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 1900,
         "height": 30,
         "depth": 4
        }
       ]
      }
     ]
    },
    {
     "name": "CloseButton",
     "position": [
      560,
      320,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 60,
       "height": 60,
       "depth": 3,
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow"
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": [
      {
       "name": "Label",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "X",
         "width": 40,
         "height": 30,
         "depth": 4
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LContainer",
   "position": [
    -300,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "RuneContainer",
     "position": [
      0,
      60,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "RuneButton",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 100,
         "height": 100,
         "depth": 1,
         "atlas": "CommonAtlas",
         "spriteName": "PanelBg"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "RuneSprite",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 80,
           "depth": 1,
           "atlas": "RuneAtlas",
           "spriteName": ""
          }
         ],
         "children": [
          {
           "name": "NewSprite",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 40,
             "depth": 1,
             "atlas": "RuneAtlas",
             "spriteName": ""
            }
           ]
          }
         ]
        },
        {
         "name": "StarSprite",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 16,
           "depth": 1,
           "atlas": "RuneAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "LvLabel",
         "position": [
          30,
          30,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30,
           "depth": 4
          }
         ]
        },
        {
         "name": "LockSprite",
         "position": [
          -36,
          36,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24,
           "depth": 1,
           "atlas": "RuneAtlas",
           "spriteName": ""
          }
         ]
        },
        {
         "name": "DiscardSprite",
         "position": [
          36,
          36,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 24,
           "height": 24,
           "depth": 1,
           "atlas": "RuneAtlas",
           "spriteName": ""
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "NameContainer",
     "position": [
      0,
      -80,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "NameLabel",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 280,
         "height": 30,
         "depth": 4
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RContainer",
   "position": [
    240,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "TopContainer",
     "position": [
      0,
      0,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "AttrContainer",
       "position": [
        0,
        120,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "MainStatsContainer",
         "position": [
          0,
          100,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "LeftContainer",
           "position": [
            -120,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "AttrNameLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            },
            {
             "name": "CurLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "ArrowSprite",
           "position": [
            60,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 30,
             "height": 20,
             "depth": 1,
             "atlas": "CommonAtlas",
             "spriteName": "Arrow"
            }
           ]
          },
          {
           "name": "RightContainer",
           "position": [
            160,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "NextLabel",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrContainer",
         "position": [
          0,
          -120,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "AttrContainer1",
           "position": [
            0,
            165,
            0
           ],
           "active": false,
           "components": [],
           "children": [
            {
             "name": "AttrNameLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            },
            {
             "name": "CurLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer2",
           "position": [
            0,
            125,
            0
           ],
           "active": false,
           "components": [],
           "children": [
            {
             "name": "AttrNameLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            },
            {
             "name": "CurLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer3",
           "position": [
            0,
            85,
            0
           ],
           "active": false,
           "components": [],
           "children": [
            {
             "name": "AttrNameLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            },
            {
             "name": "CurLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "AttrContainer4",
           "position": [
            0,
            45,
            0
           ],
           "active": false,
           "components": [],
           "children": [
            {
             "name": "AttrNameLabel",
             "position": [
              -120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            },
            {
             "name": "CurLabel",
             "position": [
              80,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 200,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "AddAttrLabel",
           "position": [
            0,
            165,
            0
           ],
           "active": false,
           "components": [
            {
             "type": "UILabel",
             "text": "A new sub stat at the next level",
             "width": 320,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "MaterialContainer",
       "position": [
        0,
        -160,
        0
       ],
       "components": [],
       "children": [
        {
         "name": "MaterialContainer",
         "position": [
          0,
          0,
          0
         ],
         "components": [],
         "children": [
          {
           "name": "LeftContainer",
           "position": [
            -140,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "DustRwdItemWidget",
             "position": [
              -60,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "children": [
              {
               "name": "QualitySprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 2,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              },
              {
               "name": "ItemSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 3,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -36,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24,
                 "depth": 5
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "position": [
                -36,
                36,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24,
                 "depth": 4,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              }
             ]
            },
            {
             "name": "GoldRwdItemWidget",
             "position": [
              60,
              0,
              0
             ],
             "components": [
              {
               "type": "UIWidget",
               "width": 100,
               "height": 100
              },
              {
               "type": "UICollider"
              },
              {
               "type": "UIButton"
              }
             ],
             "children": [
              {
               "name": "QualitySprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 2,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              },
              {
               "name": "ItemSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 80,
                 "height": 80,
                 "depth": 3,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                30,
                -36,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 80,
                 "height": 24,
                 "depth": 5
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "position": [
                -36,
                36,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 24,
                 "height": 24,
                 "depth": 4,
                 "atlas": "CommonAtlas",
                 "spriteName": "PanelBg"
                }
               ]
              }
             ]
            },
            {
             "name": "PowerUpRateLabel",
             "position": [
              0,
              -70,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "RightContainer",
           "position": [
            160,
            0,
            0
           ],
           "components": [],
           "children": [
            {
             "name": "AddOddsContainer",
             "position": [
              0,
              0,
              0
             ],
             "components": [],
             "children": [
              {
               "name": "AddButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100,
                 "depth": 3,
                 "atlas": "CommonAtlas",
                 "spriteName": "ButtonYellow"
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "+",
                   "width": 80,
                   "height": 30,
                   "depth": 4
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemWidget",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UIWidget",
                 "width": 100,
                 "height": 100
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ],
               "children": [
                {
                 "name": "QualitySprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 100,
                   "height": 100,
                   "depth": 2,
                   "atlas": "CommonAtlas",
                   "spriteName": "PanelBg"
                  }
                 ]
                },
                {
                 "name": "ItemSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 80,
                   "height": 80,
                   "depth": 3,
                   "atlas": "CommonAtlas",
                   "spriteName": "PanelBg"
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  30,
                  -36,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "text": "",
                   "width": 80,
                   "height": 24,
                   "depth": 5
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "position": [
                  -36,
                  36,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 24,
                   "height": 24,
                   "depth": 4,
                   "atlas": "CommonAtlas",
                   "spriteName": "PanelBg"
                  }
                 ]
                },
                {
                 "name": "CloseButton",
                 "position": [
                  40,
                  40,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 30,
                   "height": 30,
                   "depth": 3,
                   "atlas": "CommonAtlas",
                   "spriteName": "ButtonYellow"
                  },
                  {
                   "type": "UICollider"
                  },
                  {
                   "type": "UIButton"
                  }
                 ],
                 "children": [
                  {
                   "name": "Label",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "text": "x",
                     "width": 10,
                     "height": 30,
                     "depth": 4
                    }
                   ]
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "AddOddsLabel",
             "position": [
              0,
              -70,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 120,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AddOddsItemContainer",
         "position": [
          0,
          140,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 360,
           "height": 200,
           "depth": 6,
           "atlas": "CommonAtlas",
           "spriteName": "PanelBg"
          }
         ],
         "children": [
          {
           "name": "BlurButton",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1920,
             "height": 1080,
             "depth": 3,
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow"
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "Label",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 1900,
               "height": 30,
               "depth": 4
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemWidget1",
           "position": [
            -70,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "QualitySprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 2,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            },
            {
             "name": "ItemSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "depth": 3,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              30,
              -36,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24,
               "depth": 5
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "position": [
              -36,
              36,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 24,
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            }
           ]
          },
          {
           "name": "RwdItemWidget2",
           "position": [
            70,
            0,
            0
           ],
           "components": [
            {
             "type": "UIWidget",
             "width": 100,
             "height": 100
            },
            {
             "type": "UICollider"
            },
            {
             "type": "UIButton"
            }
           ],
           "children": [
            {
             "name": "QualitySprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 100,
               "height": 100,
               "depth": 2,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            },
            {
             "name": "ItemSprite",
             "position": [
              0,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 80,
               "depth": 3,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            },
            {
             "name": "NumberLabel",
             "position": [
              30,
              -36,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "text": "",
               "width": 80,
               "height": 24,
               "depth": 5
              }
             ]
            },
            {
             "name": "PiecesSprite",
             "position": [
              -36,
              36,
              0
             ],
             "active": false,
             "components": [
              {
               "type": "UISprite",
               "width": 24,
               "height": 24,
               "depth": 4,
               "atlas": "CommonAtlas",
               "spriteName": "PanelBg"
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "ConvertButton",
         "position": [
          220,
          80,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 120,
           "height": 50,
           "depth": 3,
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ],
         "children": [
          {
           "name": "Label",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Convert",
             "width": 100,
             "height": 30,
             "depth": 4
            }
           ]
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "ButtonContainer",
     "position": [
      0,
      -300,
      0
     ],
     "components": [],
     "children": [
      {
       "name": "ReinforceButton",
       "position": [
        -100,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Reinforce",
           "width": 140,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "TenReinforceButton",
       "position": [
        100,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Reinforce x10",
           "width": 140,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      },
      {
       "name": "StopButton",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 160,
         "height": 60,
         "depth": 3,
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow"
        },
        {
         "type": "UICollider"
        },
        {
         "type": "UIButton"
        }
       ],
       "children": [
        {
         "name": "Label",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "Stop",
           "width": 140,
           "height": 30,
           "depth": 4
          }
         ]
        },
        {
         "name": "LeftCntLabel",
         "position": [
          0,
          -40,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 100,
           "height": 30,
           "depth": 4
          }
         ]
        }
       ]
      }
     ]
    }
   ]
  }
 ]
}
