{
 "name": "PlayerPetInfoUI",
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
   "name": "BackContainer",
   "children": [
    {
     "name": "BlurButton",
     "components": [
      {
       "type": "UIWidget",
       "width": 1920,
       "height": 1080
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
     "name": "CloseButton",
     "position": [
      880,
      480,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 80,
       "height": 60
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
   "name": "LeftContainer",
   "children": [
    {
     "name": "PetContainer",
     "children": [
      {
       "name": "ScrollView",
       "position": [
        -800,
        0,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          160,
          700
         ],
         "depth": 21
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "PetButton",
         "components": [
          {
           "type": "UISprite",
           "width": 80,
           "height": 60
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
           "name": "BgSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          },
          {
           "name": "PetSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          },
          {
           "name": "StarSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          },
          {
           "name": "LvLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "RankSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "cellWidth": 120,
           "cellHeight": 110,
           "maxPerLine": 1
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetBaseInfoContainer",
     "position": [
      -200,
      0,
      0
     ],
     "components": [
      {
       "type": "UIWidget",
       "width": 400,
       "height": 500
      }
     ],
     "children": [
      {
       "name": "PetTexture",
       "components": [
        {
         "type": "UITexture",
         "width": 400,
         "height": 400
        }
       ]
      },
      {
       "name": "TopContainer",
       "children": [
        {
         "name": "StarContainer",
         "children": [
          {
           "name": "StarSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          },
          {
           "name": "RankSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        },
        {
         "name": "LvLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "NumberLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "FightLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "Num",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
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
   "name": "TabContainer",
   "children": [
    {
     "name": "TabButton1",
     "position": [
      -100,
      460,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60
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
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 30
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 30
        }
       ]
      },
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "text": "Information"
        }
       ]
      }
     ]
    },
    {
     "name": "TabButton2",
     "position": [
      100,
      460,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 60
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
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 30
        }
       ]
      },
      {
       "name": "NoSelectSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 40,
         "height": 30
        }
       ]
      },
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30,
         "text": "Training"
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "children": [
    {
     "name": "PetInfoContainer",
     "children": [
      {
       "name": "FightLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "Num",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "StarContainer",
       "children": [
        {
         "name": "StarSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AttrContainer",
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "InformationContainer",
       "children": [
        {
         "name": "InformationContainer",
         "children": [
          {
           "name": "FeaturesContainer",
           "children": [
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "RacialContainer",
           "children": [
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "CarryContainer",
           "children": [
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "PersonalityContainer",
           "children": [
            {
             "name": "Label",
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "AttrContainer",
         "children": [
          {
           "name": "AttrLabel1",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "HP"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "AttrLabel2",
           "position": [
            0,
            -80,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "Attack"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "AttrLabel3",
           "position": [
            0,
            -120,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "Defense"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "AttrLabel4",
           "position": [
            0,
            -160,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "Sp. Attack"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "AttrLabel5",
           "position": [
            0,
            -200,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "Sp. Defense"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "AttrLabel6",
           "position": [
            0,
            -240,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30,
             "text": "Speed"
            }
           ],
           "children": [
            {
             "name": "ValueLabel",
             "position": [
              120,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            },
            {
             "name": "AddLabel",
             "position": [
              200,
              0,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30
              }
             ]
            }
           ]
          }
         ]
        },
        {
         "name": "SkillContainer",
         "children": [
          {
           "name": "SkillNameLabel1",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "AttrSprite",
             "position": [
              -100,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SkillNameLabel2",
           "position": [
            0,
            -80,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "AttrSprite",
             "position": [
              -100,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SkillNameLabel3",
           "position": [
            0,
            -120,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "AttrSprite",
             "position": [
              -100,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SkillNameLabel4",
           "position": [
            0,
            -160,
            0
           ],
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ],
           "children": [
            {
             "name": "AttrSprite",
             "position": [
              -100,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 40,
               "height": 30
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
     "name": "PetDetailInfoContainer",
     "children": [
      {
       "name": "FightLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "Num",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "StarContainer",
       "children": [
        {
         "name": "StarSprite",
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AttrContainer",
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          -60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          60,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 40,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "width": 160,
             "height": 30
            }
           ]
          },
          {
           "name": "SelectSprite",
           "components": [
            {
             "type": "UISprite",
             "width": 40,
             "height": 30
            }
           ]
          }
         ]
        }
       ]
      },
      {
       "name": "LvLabel",
       "components": [
        {
         "type": "UILabel",
         "width": 160,
         "height": 30
        }
       ],
       "children": [
        {
         "name": "NumberLabel",
         "components": [
          {
           "type": "UILabel",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "CultivateContainer",
       "children": [
        {
         "name": "InformationContainer",
         "children": [
          {
           "name": "TrainingContainer",
           "children": [
            {
             "name": "Button1",
             "position": [
              70,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "Button2",
             "position": [
              140,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "Button3",
             "position": [
              210,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "Button4",
             "position": [
              280,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "Button5",
             "position": [
              350,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "Button6",
             "position": [
              420,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 60,
               "height": 60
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
               "name": "BackSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "Label",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "DownSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ],
               "children": [
                {
                 "name": "NumLabel",
                 "components": [
                  {
                   "type": "UILabel",
                   "width": 160,
                   "height": 30
                  }
                 ]
                }
               ]
              },
              {
               "name": "SelectSprite",
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "FriendshipContainer",
           "children": [
            {
             "name": "AttrLabel1",
             "position": [
              0,
              -40,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "HP"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "AttrLabel2",
             "position": [
              0,
              -80,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "Attack"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "AttrLabel3",
             "position": [
              0,
              -120,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "Defense"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "AttrLabel4",
             "position": [
              0,
              -160,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "Sp. Attack"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "AttrLabel5",
             "position": [
              0,
              -200,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "Sp. Defense"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "AttrLabel6",
             "position": [
              0,
              -240,
              0
             ],
             "components": [
              {
               "type": "UILabel",
               "width": 160,
               "height": 30,
               "text": "Speed"
              }
             ],
             "children": [
              {
               "name": "ValueLabel",
               "position": [
                120,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              },
              {
               "name": "AddLabel",
               "position": [
                200,
                0,
                0
               ],
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            }
           ]
          },
          {
           "name": "RunesContainer",
           "children": [
            {
             "name": "RuneButton1",
             "position": [
              70,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "RuneButton2",
             "position": [
              140,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "RuneButton3",
             "position": [
              210,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "RuneButton4",
             "position": [
              280,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "RuneButton5",
             "position": [
              350,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
                }
               ]
              }
             ]
            },
            {
             "name": "RuneButton6",
             "position": [
              420,
              0,
              0
             ],
             "components": [
              {
               "type": "UISprite",
               "width": 80,
               "height": 60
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
               "components": [
                {
                 "type": "UISprite",
                 "width": 40,
                 "height": 30
                }
               ]
              },
              {
               "name": "LvLabel",
               "components": [
                {
                 "type": "UILabel",
                 "width": 160,
                 "height": 30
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
