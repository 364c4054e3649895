{
 "name": "SelectPetNewUI",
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
   "name": "BgContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 1920,
     "height": 1080
    }
   ],
   "children": [
    {
     "name": "NextButton",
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
     "position": [
      820,
      440,
      0
     ]
    }
   ]
  },
  {
   "name": "LeftContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 700,
     "height": 900
    }
   ],
   "position": [
    -560,
    0,
    0
   ],
   "children": [
    {
     "name": "PetTexture",
     "components": [
      {
       "type": "UITexture",
       "width": 600,
       "height": 600
      }
     ],
     "position": [
      0,
      60,
      0
     ]
    },
    {
     "name": "ConfirmButton",
     "components": [
      {
       "type": "UISprite",
       "width": 220,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "position": [
      0,
      -380,
      0
     ],
     "children": [
      {
       "name": "Label",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 200,
         "height": 60
        }
       ]
      }
     ]
    }
   ]
  },
  {
   "name": "RightContainer",
   "components": [
    {
     "type": "UIWidget",
     "width": 900,
     "height": 1000
    }
   ],
   "position": [
    400,
    0,
    0
   ],
   "children": [
    {
     "name": "WhiteSprite",
     "components": [
      {
       "type": "UIWidget",
       "width": 400,
       "height": 70
      }
     ],
     "position": [
      0,
      420,
      0
     ],
     "children": [
      {
       "name": "GreenWhiteSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 70
        }
       ]
      },
      {
       "name": "RedWhiteSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 70
        }
       ]
      },
      {
       "name": "BlueWhiteSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 400,
         "height": 70
        }
       ]
      },
      {
       "name": "PetNameLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 300,
         "height": 50
        }
       ]
      }
     ]
    },
    {
     "name": "DescContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 800,
       "height": 160
      }
     ],
     "position": [
      0,
      280,
      0
     ],
     "children": [
      {
       "name": "TitleContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 80
        }
       ],
       "position": [
        0,
        60,
        0
       ],
       "children": [
        {
         "name": "GreenTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        },
        {
         "name": "RedTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        },
        {
         "name": "BlueTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        }
       ]
      },
      {
       "name": "DescLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 760,
         "height": 90
        }
       ],
       "position": [
        0,
        -30,
        0
       ]
      }
     ]
    },
    {
     "name": "AttrSprite1",
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 40
      }
     ],
     "position": [
      -100,
      350,
      0
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "AttrSprite2",
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 40
      }
     ],
     "position": [
      60,
      350,
      0
     ],
     "children": [
      {
       "name": "AttrLabel",
       "components": [
        {
         "type": "UILabel",
         "text": "",
         "width": 100,
         "height": 30
        }
       ]
      }
     ]
    },
    {
     "name": "BgContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 900,
       "height": 1000
      }
     ],
     "children": [
      {
       "name": "GreenBgContainer",
       "components": [
        {
         "type": "UISprite",
         "width": 900,
         "height": 1000
        }
       ]
      },
      {
       "name": "RedBgContainer",
       "components": [
        {
         "type": "UISprite",
         "width": 900,
         "height": 1000
        }
       ]
      },
      {
       "name": "BlueBgContainer",
       "components": [
        {
         "type": "UISprite",
         "width": 900,
         "height": 1000
        }
       ]
      }
     ]
    },
    {
     "name": "PreviewContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 800,
       "height": 320
      }
     ],
     "position": [
      0,
      40,
      0
     ],
     "children": [
      {
       "name": "ModelContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 800,
         "height": 300
        }
       ],
       "children": [
        {
         "name": "PetTexture1",
         "components": [
          {
           "type": "UITexture",
           "width": 180,
           "height": 180
          },
          {
           "type": "AutoScaler",
           "changeColor": true,
           "MinScale": 0.8,
           "MaxHeight": 40,
           "StandardDistance": 440
          }
         ],
         "position": [
          -220,
          20,
          0
         ]
        },
        {
         "name": "LevelLabel1",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 30
          }
         ],
         "position": [
          -220,
          -90,
          0
         ]
        },
        {
         "name": "NameLabel1",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ],
         "position": [
          -220,
          -120,
          0
         ]
        },
        {
         "name": "PetTexture2",
         "components": [
          {
           "type": "UITexture",
           "width": 180,
           "height": 180
          },
          {
           "type": "AutoScaler",
           "changeColor": true,
           "MinScale": 0.8,
           "MaxHeight": 40,
           "StandardDistance": 440
          }
         ],
         "position": [
          0,
          0,
          0
         ]
        },
        {
         "name": "LevelLabel2",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 30
          }
         ],
         "position": [
          0,
          -90,
          0
         ]
        },
        {
         "name": "NameLabel2",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ],
         "position": [
          0,
          -120,
          0
         ]
        },
        {
         "name": "PetTexture3",
         "components": [
          {
           "type": "UITexture",
           "width": 180,
           "height": 180
          },
          {
           "type": "AutoScaler",
           "changeColor": true,
           "MinScale": 0.8,
           "MaxHeight": 40,
           "StandardDistance": 440
          }
         ],
         "position": [
          220,
          20,
          0
         ]
        },
        {
         "name": "LevelLabel3",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 120,
           "height": 30
          }
         ],
         "position": [
          220,
          -90,
          0
         ]
        },
        {
         "name": "NameLabel3",
         "components": [
          {
           "type": "UILabel",
           "text": "",
           "width": 160,
           "height": 30
          }
         ],
         "position": [
          220,
          -120,
          0
         ]
        }
       ]
      },
      {
       "name": "TitleContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 300,
         "height": 80
        }
       ],
       "position": [
        0,
        150,
        0
       ],
       "children": [
        {
         "name": "GreenTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        },
        {
         "name": "RedTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        },
        {
         "name": "BlueTitleContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 80
          }
         ]
        }
       ]
      },
      {
       "name": "BgContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 800,
         "height": 320
        }
       ],
       "children": [
        {
         "name": "GreenBgContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 800,
           "height": 320
          }
         ]
        },
        {
         "name": "RedBgContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 800,
           "height": 320
          }
         ]
        },
        {
         "name": "BlueBgContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 800,
           "height": 320
          }
         ]
        }
       ]
      },
      {
       "name": "ArrowContainer",
       "components": [
        {
         "type": "UIWidget",
         "width": 600,
         "height": 40
        }
       ],
       "position": [
        0,
        20,
        0
       ],
       "children": [
        {
         "name": "GreenArrowContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 40
          }
         ]
        },
        {
         "name": "RedArrowContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 40
          }
         ]
        },
        {
         "name": "BlueArrowContainer",
         "components": [
          {
           "type": "UISprite",
           "width": 600,
           "height": 40
          }
         ]
        }
       ]
      }
     ]
    },
    {
     "name": "AttrContainer",
     "components": [
      {
       "type": "UIWidget",
       "width": 800,
       "height": 320
      }
     ],
     "position": [
      0,
      -300,
      0
     ],
     "children": [
      {
       "name": "AttrValueSprite",
       "components": [
        {
         "type": "UISprite",
         "width": 800,
         "height": 300
        }
       ],
       "children": [
        {
         "name": "AbilityTexture",
         "components": [
          {
           "type": "UITexture",
           "width": 300,
           "height": 300
          }
         ],
         "position": [
          0,
          40,
          0
         ]
        },
        {
         "name": "Plane",
         "components": [
          {
           "type": "UISprite",
           "width": 300,
           "height": 300
          }
         ],
         "position": [
          0,
          40,
          0
         ]
        },
        {
         "name": "Life",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          -150,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenLife",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedLife",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueLife",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Attack",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          -90,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenAttack",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedAttack",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueAttack",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Defense",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          -30,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenDefense",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedDefense",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueDefense",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "Speed",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          30,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenSpeed",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedSpeed",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueSpeed",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "SpecialAtt",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          90,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenSpecialAtt",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedSpecialAtt",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueSpecialAtt",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
             "height": 30
            }
           ]
          }
         ]
        },
        {
         "name": "SpecialDef",
         "components": [
          {
           "type": "UIWidget",
           "width": 120,
           "height": 40
          }
         ],
         "position": [
          150,
          -120,
          0
         ],
         "children": [
          {
           "name": "GreenSpecialDef",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "RedSpecialDef",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "BlueSpecialDef",
           "components": [
            {
             "type": "UISprite",
             "width": 120,
             "height": 40
            }
           ]
          },
          {
           "name": "Value",
           "components": [
            {
             "type": "UILabel",
             "text": "",
             "width": 80,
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
