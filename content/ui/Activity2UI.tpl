{
 "name": "Activity2UI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 20
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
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
     "spriteName": "Activity_Bg"
    }
   ]
  },
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "children": [
    {
     "name": "BackButton",
     "position": [
      -850,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60,
       "spriteName": "ButtonYellow",
       "depth": 1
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
       "name": "TitleLabel",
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
         "height": 36
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "TabContainer",
   "position": [
    -700,
    0,
    0
   ],
   "children": [
    {
     "name": "TabScrollView",
     "position": [
      -10,
      327,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "depth": 21
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "position": [
        0,
        0,
        0
       ],
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "cellWidth": 220,
         "cellHeight": 90
        }
       ]
      },
      {
       "name": "TabButton",
       "position": [
        0,
        0,
        0
       ],
       "active": false,
       "components": [
        {
         "type": "UISprite",
         "width": 220,
         "height": 80,
         "spriteName": "Activity_Tab"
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
         "name": "SelectedContainer",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 220,
           "height": 80,
           "spriteName": "Activity_TabSelected",
           "depth": 1
          }
         ],
         "children": [
          {
           "name": "TabLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Daily Gifts",
             "width": 160,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "UnSelectedContainer",
         "position": [
          0,
          0,
          0
         ],
         "children": [
          {
           "name": "TabLabel",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "text": "Daily Gifts",
             "width": 160,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "RedSprite",
         "position": [
          95,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 20,
           "height": 20,
           "spriteName": "Common_RedPoint",
           "depth": 2
          }
         ]
        },
        {
         "name": "LimitedSprite",
         "position": [
          -95,
          30,
          0
         ],
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 20,
           "spriteName": "Activity_Limited",
           "depth": 2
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
   "name": "ActivityContainer",
   "position": [
    120,
    0,
    0
   ],
   "children": [
    {
     "name": "OnePayContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "ItemContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Grid",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Vertical",
             "cellWidth": 1200,
             "cellHeight": 150,
             "sorting": "Alphabetic"
            }
           ]
          },
          {
           "name": "DayPayItem",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1200,
             "height": 140,
             "spriteName": "Activity_RowBg"
            }
           ],
           "children": [
            {
             "name": "TitleLabel",
             "position": [
              -480,
              0,
              0
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 220,
                 "height": 36
                }
               ]
              }
             ]
            },
            {
             "name": "RwdItemContainer",
             "position": [
              -120,
              0,
              0
             ],
             "children": [
              {
               "name": "ScrollView",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UIPanel",
                 "depth": 23
                }
               ],
               "children": [
                {
                 "name": "Grid",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UIGrid",
                   "arrangement": "Horizontal",
                   "cellWidth": 120,
                   "cellHeight": 120
                  }
                 ]
                },
                {
                 "name": "RwdItemButton",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "components": [
                  {
                   "type": "UISprite",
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
                   "name": "SelectSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 110,
                     "height": 110,
                     "spriteName": "ButtonYellow"
                    }
                   ]
                  },
                  {
                   "name": "BgSprite",
                   "position": [
                    0,
                    0,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 100,
                     "height": 100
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
                     "width": 90,
                     "height": 90
                    }
                   ]
                  },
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
                     "spriteName": "djk1"
                    }
                   ]
                  },
                  {
                   "name": "PiecesSprite",
                   "position": [
                    -35,
                    35,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UISprite",
                     "width": 30,
                     "height": 30
                    }
                   ]
                  },
                  {
                   "name": "NumberLabel",
                   "position": [
                    20,
                    -35,
                    0
                   ],
                   "components": [
                    {
                     "type": "UILabel",
                     "width": 80,
                     "height": 24,
                     "fontSize": 20
                    }
                   ]
                  },
                  {
                   "name": "NameLabel",
                   "position": [
                    0,
                    -70,
                    0
                   ],
                   "active": false,
                   "components": [
                    {
                     "type": "UILabel",
                     "width": 120,
                     "height": 24,
                     "fontSize": 18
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
              480,
              0,
              0
             ],
             "children": [
              {
               "name": "GoButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonBlue"
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ]
              },
              {
               "name": "GetButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonYellow"
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ]
              },
              {
               "name": "GetRwdSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 80,
                 "spriteName": "Activity_Got"
                }
               ]
              },
              {
               "name": "GetTimes",
               "position": [
                0,
                -50,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 160,
                 "height": 32,
                 "supportEncoding": true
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
     ]
    },
    {
     "name": "FestivalContainer",
     "position": [
      0,
      0,
      0
     ],
     "active": false,
     "children": [
      {
       "name": "AtyTimeContainer",
       "position": [
        0,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyTimeLabel",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 600,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AtyDescContainer",
       "position": [
        560,
        380,
        0
       ],
       "children": [
        {
         "name": "AtyDescButton",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 60,
           "height": 60,
           "spriteName": "Activity_Desc"
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIButton"
          }
         ]
        }
       ]
      },
      {
       "name": "ItemContainer",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "ScrollView",
         "position": [
          0,
          0,
          0
         ],
         "components": [
          {
           "type": "UIPanel",
           "depth": 22
          },
          {
           "type": "UIScrollView",
           "movement": "Vertical"
          }
         ],
         "children": [
          {
           "name": "Grid",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UIGrid",
             "arrangement": "Vertical",
             "cellWidth": 1200,
             "cellHeight": 150,
             "sorting": "Alphabetic"
            }
           ]
          },
          {
           "name": "Item",
           "position": [
            0,
            0,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "width": 1200,
             "height": 140,
             "spriteName": "Activity_RowBg"
            }
           ],
           "children": [
            {
             "name": "RwdItemContainer",
             "position": [
              0,
              0,
              0
             ],
             "children": [
              {
               "name": "RwdItemButton1",
               "position": [
                -190,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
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
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 110,
                   "height": 110,
                   "spriteName": "ButtonYellow"
                  }
                 ]
                },
                {
                 "name": "BgSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 100,
                   "height": 100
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
                   "width": 90,
                   "height": 90
                  }
                 ]
                },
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
                   "spriteName": "djk1"
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "position": [
                  -35,
                  35,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 30,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  20,
                  -35,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 80,
                   "height": 24,
                   "fontSize": 20
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  0,
                  -70,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 120,
                   "height": 24,
                   "fontSize": 18
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemButton2",
               "position": [
                -80,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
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
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 110,
                   "height": 110,
                   "spriteName": "ButtonYellow"
                  }
                 ]
                },
                {
                 "name": "BgSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 100,
                   "height": 100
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
                   "width": 90,
                   "height": 90
                  }
                 ]
                },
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
                   "spriteName": "djk1"
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "position": [
                  -35,
                  35,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 30,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  20,
                  -35,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 80,
                   "height": 24,
                   "fontSize": 20
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  0,
                  -70,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 120,
                   "height": 24,
                   "fontSize": 18
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemButton3",
               "position": [
                30,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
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
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 110,
                   "height": 110,
                   "spriteName": "ButtonYellow"
                  }
                 ]
                },
                {
                 "name": "BgSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 100,
                   "height": 100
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
                   "width": 90,
                   "height": 90
                  }
                 ]
                },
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
                   "spriteName": "djk1"
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "position": [
                  -35,
                  35,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 30,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  20,
                  -35,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 80,
                   "height": 24,
                   "fontSize": 20
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  0,
                  -70,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 120,
                   "height": 24,
                   "fontSize": 18
                  }
                 ]
                }
               ]
              },
              {
               "name": "RwdItemButton4",
               "position": [
                140,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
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
                 "name": "SelectSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 110,
                   "height": 110,
                   "spriteName": "ButtonYellow"
                  }
                 ]
                },
                {
                 "name": "BgSprite",
                 "position": [
                  0,
                  0,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 100,
                   "height": 100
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
                   "width": 90,
                   "height": 90
                  }
                 ]
                },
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
                   "spriteName": "djk1"
                  }
                 ]
                },
                {
                 "name": "PiecesSprite",
                 "position": [
                  -35,
                  35,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UISprite",
                   "width": 30,
                   "height": 30
                  }
                 ]
                },
                {
                 "name": "NumberLabel",
                 "position": [
                  20,
                  -35,
                  0
                 ],
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 80,
                   "height": 24,
                   "fontSize": 20
                  }
                 ]
                },
                {
                 "name": "NameLabel",
                 "position": [
                  0,
                  -70,
                  0
                 ],
                 "active": false,
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 120,
                   "height": 24,
                   "fontSize": 18
                  }
                 ]
                }
               ]
              }
             ]
            },
            {
             "name": "PayItem",
             "position": [
              -380,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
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
               "name": "SelectSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 110,
                 "height": 110,
                 "spriteName": "ButtonYellow"
                }
               ]
              },
              {
               "name": "BgSprite",
               "position": [
                0,
                0,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 100,
                 "height": 100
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
                 "width": 90,
                 "height": 90
                }
               ]
              },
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
                 "spriteName": "djk1"
                }
               ]
              },
              {
               "name": "PiecesSprite",
               "position": [
                -35,
                35,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UISprite",
                 "width": 30,
                 "height": 30
                }
               ]
              },
              {
               "name": "NumberLabel",
               "position": [
                20,
                -35,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 80,
                 "height": 24,
                 "fontSize": 20
                }
               ]
              },
              {
               "name": "NameLabel",
               "position": [
                0,
                -70,
                0
               ],
               "active": false,
               "components": [
                {
                 "type": "UILabel",
                 "width": 120,
                 "height": 24,
                 "fontSize": 18
                }
               ]
              }
             ]
            },
            {
             "name": "ButtonContainer",
             "position": [
              480,
              0,
              0
             ],
             "children": [
              {
               "name": "GoButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonBlue"
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ]
              },
              {
               "name": "GetButton",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 180,
                 "height": 70,
                 "spriteName": "ButtonYellow"
                },
                {
                 "type": "UICollider"
                },
                {
                 "type": "UIButton"
                }
               ]
              },
              {
               "name": "GetRwdSprite",
               "position": [
                0,
                0,
                0
               ],
               "components": [
                {
                 "type": "UISprite",
                 "width": 120,
                 "height": 80,
                 "spriteName": "Activity_Got"
                }
               ]
              },
              {
               "name": "GetTimes",
               "position": [
                0,
                -50,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "text": "",
                 "width": 160,
                 "height": 32,
                 "supportEncoding": true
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
     ]
    }
   ]
  }
 ]
}
