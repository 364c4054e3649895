{
 "name": "PetDexInfoUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BgContainer",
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
       "atlas": "CommonAtlas",
       "spriteName": "ButtonYellow",
       "width": 120,
       "height": 50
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
       "components": [
        {
         "type": "UILabel",
         "text": "Back",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "position": [
    -450,
    0,
    0
   ],
   "children": [
    {
     "name": "PetInfoContainer",
     "children": [
      {
       "name": "PetDescLabel",
       "position": [
        0,
        -300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 500,
         "height": 120
        }
       ]
      },
      {
       "name": "PetNameLabel",
       "position": [
        0,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 240,
         "height": 40
        }
       ]
      },
      {
       "name": "PetDexNumberLabel",
       "position": [
        -200,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 40
        }
       ]
      },
      {
       "name": "PetTypeLabel",
       "position": [
        200,
        300,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 30
        }
       ]
      },
      {
       "name": "PetAttr",
       "children": [
        {
         "name": "AttrSprite1",
         "position": [
          -60,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "PetAttr1",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "AttrSprite2",
         "position": [
          60,
          250,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "PetAttr1",
           "width": 60,
           "height": 30
          }
         ],
         "children": [
          {
           "name": "AttrLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 24
            }
           ]
          }
         ]
        },
        {
         "name": "ContentLabel",
         "position": [
          0,
          250,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "?",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetHeightLabel",
       "position": [
        -100,
        200,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "PetWeightLabel",
       "position": [
        100,
        200,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "ButtonContainer",
     "children": [
      {
       "name": "AllPetDexButton",
       "position": [
        -240,
        -400,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "components": [
          {
           "type": "UILabel",
           "text": "All",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AreaButton",
       "position": [
        -100,
        -400,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "components": [
          {
           "type": "UILabel",
           "text": "Areas",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetInfoButton",
       "position": [
        40,
        -400,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "components": [
          {
           "type": "UILabel",
           "text": "Info",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SurgeButton",
       "position": [
        -240,
        -460,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "UnSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnSelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Surge",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SurgeXButton",
       "position": [
        -100,
        -460,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "UnSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnSelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Surge X",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "SurgeYButton",
       "position": [
        40,
        -460,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "UnSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnSelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Surge Y",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "RegionalButton",
       "position": [
        180,
        -460,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "UnSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnSelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Regional",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "FlashLightButton",
       "position": [
        180,
        -400,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "UnSelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnSelectMark",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Shiny",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "PetContainer",
     "children": [
      {
       "name": "UpButton",
       "position": [
        0,
        200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "components": [
          {
           "type": "UILabel",
           "text": "Up",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "DownButton",
       "position": [
        0,
        -200,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "components": [
          {
           "type": "UILabel",
           "text": "Down",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "PetTexture",
       "components": [
        {
         "type": "UITexture",
         "width": 500,
         "height": 500
        }
       ]
      }
     ]
    },
    {
     "name": "PetForm",
     "position": [
      200,
      150,
      0
     ],
     "children": [
      {
       "name": "DropdownButton",
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 200,
         "height": 40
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
         "name": "UpArrow",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ArrowUp",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "DownArrow",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ArrowDown",
           "width": 20,
           "height": 20
          }
         ]
        },
        {
         "name": "Text",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "OptionsScrollView",
       "position": [
        0,
        -130,
        0
       ],
       "components": [
        {
         "type": "UIPanel",
         "clipping": "SoftClip",
         "clipSize": [
          200,
          200
         ]
        },
        {
         "type": "UIScrollView",
         "movement": "Vertical"
        }
       ],
       "children": [
        {
         "name": "Grid",
         "components": [
          {
           "type": "UIGrid",
           "arrangement": "Vertical",
           "maxPerLine": 0,
           "cellWidth": 200,
           "cellHeight": 44
          }
         ]
        },
        {
         "name": "OptionButton",
         "active": false,
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 200,
           "height": 40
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
           "name": "Text",
           "components": [
            {
             "type": "UILabel",
             "text": "",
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
       "name": "OptionsBgSprite",
       "position": [
        0,
        -130,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 210,
         "height": 210
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "position": [
    450,
    0,
    0
   ],
   "children": [
    {
     "name": "SearchContainer",
     "position": [
      0,
      440,
      0
     ],
     "children": [
      {
       "name": "NumLabel",
       "position": [
        200,
        0,
        0
       ],
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 120,
         "height": 30
        }
       ]
      },
      {
       "name": "SearchButton",
       "position": [
        320,
        0,
        0
       ],
       "components": [
        {
         "type": "UISprite",
         "atlas": "CommonAtlas",
         "spriteName": "ButtonYellow",
         "width": 120,
         "height": 50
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
         "name": "NameInput",
         "position": [
          -200,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 50
          },
          {
           "type": "UICollider"
          },
          {
           "type": "UIInput",
           "label": "Label",
           "defaultText": ""
          }
         ],
         "children": [
          {
           "name": "Label",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 280,
             "height": 40
            }
           ]
          }
         ]
        },
        {
         "name": "Label",
         "components": [
          {
           "type": "UILabel",
           "text": "Search",
           "width": 100,
           "height": 30
          }
         ]
        }
       ]
      },
      {
       "name": "AgeTitleLabel",
       "position": [
        -200,
        0,
        0
       ],
       "children": [
        {
         "name": "SortButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 180,
           "height": 40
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
           "name": "SortLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "All generations",
             "width": 200,
             "height": 30
            }
           ]
          },
          {
           "name": "OnSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ArrowUp",
             "width": 20,
             "height": 20
            }
           ]
          },
          {
           "name": "Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ArrowDown",
             "width": 20,
             "height": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Container",
         "active": false,
         "components": [
          {
           "type": "UIWidget",
           "width": 180,
           "height": 340
          }
         ],
         "children": [
          {
           "name": "SortButton1",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "All generations",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton2",
           "position": [
            0,
            -80,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 1",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton3",
           "position": [
            0,
            -120,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 2",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton4",
           "position": [
            0,
            -160,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 3",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton5",
           "position": [
            0,
            -200,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 4",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton6",
           "position": [
            0,
            -240,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 5",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton7",
           "position": [
            0,
            -280,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 6",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton8",
           "position": [
            0,
            -320,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Generation 7",
               "width": 200,
               "height": 30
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
       "name": "RegionTitleLabel",
       "position": [
        0,
        0,
        0
       ],
       "children": [
        {
         "name": "SortButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 180,
           "height": 40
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
           "name": "SortLabel",
           "components": [
            {
             "type": "UILabel",
             "text": "All regions",
             "width": 200,
             "height": 30
            }
           ]
          },
          {
           "name": "OnSprite",
           "active": false,
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ArrowUp",
             "width": 20,
             "height": 20
            }
           ]
          },
          {
           "name": "Sprite",
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ArrowDown",
             "width": 20,
             "height": 20
            }
           ]
          }
         ]
        },
        {
         "name": "Container",
         "active": false,
         "components": [
          {
           "type": "UIWidget",
           "width": 180,
           "height": 340
          }
         ],
         "children": [
          {
           "name": "SortButton1",
           "position": [
            0,
            -40,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "All regions",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton2",
           "position": [
            0,
            -80,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Emberlea",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton3",
           "position": [
            0,
            -120,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Tidereach",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton4",
           "position": [
            0,
            -160,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Galewood",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton5",
           "position": [
            0,
            -200,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Frostmere",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton6",
           "position": [
            0,
            -240,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Duskvale",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton7",
           "position": [
            0,
            -280,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Sunspire",
               "width": 200,
               "height": 30
              }
             ]
            }
           ]
          },
          {
           "name": "SortButton8",
           "position": [
            0,
            -320,
            0
           ],
           "components": [
            {
             "type": "UISprite",
             "atlas": "CommonAtlas",
             "spriteName": "ButtonYellow",
             "width": 160,
             "height": 36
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
             "name": "SortLabel",
             "components": [
              {
               "type": "UILabel",
               "text": "Mistholm",
               "width": 200,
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
     "name": "ScrollView",
     "position": [
      0,
      -40,
      0
     ],
     "components": [
      {
       "type": "UIPanel",
       "clipping": "SoftClip",
       "clipSize": [
        420,
        800
       ]
      },
      {
       "type": "UIScrollView",
       "movement": "Vertical"
      }
     ],
     "children": [
      {
       "name": "Grid",
       "components": [
        {
         "type": "UIGrid",
         "arrangement": "Vertical",
         "maxPerLine": 0,
         "cellWidth": 420,
         "cellHeight": 115
        }
       ]
      },
      {
       "name": "PetDexWidget",
       "active": false,
       "children": [
        {
         "name": "NumLabel",
         "position": [
          -150,
          0,
          0
         ],
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 60,
           "height": 30
          }
         ]
        },
        {
         "name": "NameLabel",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 200,
           "height": 30
          }
         ]
        },
        {
         "name": "SelectSprite",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "SelectMark",
           "width": 400,
           "height": 110
          }
         ]
        },
        {
         "name": "PetDexSprite",
         "position": [
          -80,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "PetDexIcon",
           "width": 90,
           "height": 90
          }
         ]
        },
        {
         "name": "BallSprite",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "Ball",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "UnBallSprite",
         "position": [
          150,
          0,
          0
         ],
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "UnBall",
           "width": 30,
           "height": 30
          }
         ]
        },
        {
         "name": "PetDexButton",
         "components": [
          {
           "type": "UISprite",
           "atlas": "CommonAtlas",
           "spriteName": "ButtonYellow",
           "width": 400,
           "height": 110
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
      }
     ]
    }
   ]
  }
 ]
}
